/* Times a program's start-up as a user sees it: starts the program and waits on the X
 * server for the map of its window whose title contains the given text. Prints one
 * line, "first-map-ms target-map-ms peak-resident-KiB cpu-ms": the times from the
 * exec to the first window of the program mapped and to the awaited one, and at that
 * moment the program's peak resident memory and the processor time its main
 * thread has used. Then ends the program.
 *
 *   map_clock TITLE TIMEOUT_MS PROGRAM [ARGUMENT...]
 *
 * Exit status 0 when the window was mapped, 1 when the program ended or the time ran
 * out first, 2 on bad use or no X display. */

#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* The title of a window, or NULL; the caller frees it with XFree. */
static char *title_of(Display *display, Window window)
{
    XTextProperty property;
    char *title = NULL;
    if (XGetWMName(display, window, &property) && property.value) {
        char **list = NULL;
        int count = 0;
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0) {
            title = strdup(list[0]);
        }
        if (list)
            XFreeStringList(list);
        XFree(property.value);
    }
    return title;
}

static long peak_kib(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    fclose(status);
    return kib;
}

/* Processor time the main thread has used so far, in milliseconds (the
 * scheduler's own count, finer than the clock ticks of /proc/PID/stat). */
static double cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/schedstat", (int)pid);
    FILE *stat = fopen(path, "r");
    if (!stat)
        return -1;
    unsigned long long ns = 0;
    const int read = fscanf(stat, "%llu", &ns);
    fclose(stat);
    return read == 1 ? ns / 1e6 : -1;
}

int main(int argc, char *argv[])
{
    if (argc < 4) {
        fprintf(stderr, "usage: map_clock TITLE TIMEOUT_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const char *wanted = argv[1];
    const double timeout = atof(argv[2]);
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "map_clock: no X display\n");
        return 2;
    }
    /* Every top-level window's map, whichever program makes it. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child < 0) {
        perror("map_clock: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[3], argv + 3);
        perror("map_clock: exec");
        _exit(127);
    }

    double first = -1;
    double target = -1;
    long kib = -1;
    double cpu = -1;
    const int fd = ConnectionNumber(display);
    while (target < 0) {
        if (!XPending(display)) {
            const double left = timeout - (now_ms() - start);
            if (left <= 0 || waitpid(child, NULL, WNOHANG) == child)
                break;
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            struct timeval wait = {0, 20000};
            select(fd + 1, &readable, NULL, NULL, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        const double at = now_ms() - start;
        if (first < 0)
            first = at;
        char *title = title_of(display, event.xmap.window);
        if (title && strstr(title, wanted)) {
            target = at;
            kib = peak_kib(child);
            cpu = cpu_ms(child);
        }
        free(title);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    if (target < 0) {
        fprintf(stderr, "map_clock: no window titled \"%s\" from %s\n", wanted, argv[3]);
        return 1;
    }
    printf("%.1f %.1f %ld %.1f\n", first, target, kib, cpu);
    return 0;
}
