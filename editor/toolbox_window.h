#pragma once

// frmToolBox: the editor's six commands, its icon and name. The one editor window
// with a task-bar entry. It reports button clicks; what a close or a focus on the
// window itself does is decided by the application object.

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace fj {

inline constexpr int TaskCount = 6;

// cmdTasks 0..5.
enum class Task { NewFile, OpenFile, SaveFile, SaveFileAs, ViewAll, Exit };

class ToolBoxWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolBoxWindow(QWidget *parent = nullptr);

    QPushButton *taskButton(Task task) const { return m_tasks[std::size_t(task)]; }

    // lblNotice, under the buttons: a short word on what a command did, such as where
    // a save went (the whole path in its tooltip). An empty text clears it.
    void showNotice(const QString &text, const QString &detail = QString());
    QString notice() const;

signals:
    void taskClicked(fj::Task task);

private:
    // What the task does, with %1 for its key.
    static QString taskTip(Task task);

    std::array<QPushButton *, TaskCount> m_tasks{};
    QLabel *m_notice = nullptr;
};

}  // namespace fj
