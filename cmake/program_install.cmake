# How a program installs itself: into a folder of its own under lib/ (a program finds
# its companion files beside it), with a relative link in the folder of programs.
include_guard(GLOBAL)
include(GNUInstallDirs)

# The programs' own folders: lib/lumeta and lib/forjeta. Not CMAKE_INSTALL_LIBDIR,
# which names the shared libraries' folder of one architecture on Debian.
set(FJ_INSTALL_PROGRAMSDIR lib CACHE STRING "Folder below the prefix of the programs' own folders")

function(fj_install_program target)
  set(folder ${FJ_INSTALL_PROGRAMSDIR}/${target})
  install(TARGETS ${target} RUNTIME DESTINATION ${folder})
  file(RELATIVE_PATH link /${CMAKE_INSTALL_BINDIR} /${folder}/${target})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(REMOVE \"\${bin}/${target}\")
    file(CREATE_LINK ${link} \"\${bin}/${target}\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/${target} -> ${link}\")")
endfunction()

# A manual page from its troff source, installed gzip-compressed (no name or time
# stamp in the archive, so that a build gives the same bytes every time).
function(fj_install_man_page source)
  get_filename_component(name ${source} NAME)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${name})
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "man_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
