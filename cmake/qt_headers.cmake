# Qt's headers, parsed once per library rather than once per source file: each library
# precompiles the Qt headers of the modules it builds on, and a folder's test programs
# share the precompiled headers of the library they test with.
include_guard(GLOBAL)

set(FJ_QT_CORE_HEADERS <QByteArray> <QByteArrayView> <QString> <QStringList> <QStringView> <QList>
    <QFile> <QFileInfo> <QDir> <QObject> <QCoreApplication>)
set(FJ_QT_GUI_HEADERS ${FJ_QT_CORE_HEADERS} <QColor> <QFont> <QFontMetrics> <QImage> <QPainter>
    <QGuiApplication>)
set(FJ_QT_WIDGETS_HEADERS ${FJ_QT_GUI_HEADERS} <QApplication> <QWidget> <QLabel> <QLineEdit>
    <QPushButton> <QPlainTextEdit> <QCheckBox> <QAction> <QMenu> <QLayout>)
set(FJ_QT_TEST_HEADERS ${FJ_QT_WIDGETS_HEADERS} <QTest>)

option(FJ_PRECOMPILE_HEADERS "Precompile Qt's headers once per library" ON)

# fj_qt_headers(TARGET CORE|GUI|WIDGETS|TEST [MORE HEADERS...])
function(fj_qt_headers target module)
  if(FJ_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${FJ_QT_${module}_HEADERS} ${ARGN})
  endif()
endfunction()

# fj_qt_headers_from(TARGET LIBRARY): TARGET compiles with LIBRARY's precompiled
# headers, so it must have the same compile options and definitions (and, with Qt
# Test, the same folder: QT_TESTCASE_BUILDDIR names it).
function(fj_qt_headers_from target library)
  if(FJ_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${library})
  endif()
endfunction()
