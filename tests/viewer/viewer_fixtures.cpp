#include "viewer_fixtures.h"

#include "table/forms/element_file.h"
#include "viewer_app.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace fj::test {

ElementDocument MakeDocument(const QString &tag)
{
    ElementDocument document;
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        record.symbol = tag + QString::number(i);
        record.quickInfo = tag + QStringLiteral(" quick ") + QString::number(i);
        record.backColor = 0x00102030 + i;
        // The cell number goes into the second byte: cell 1 gets 0x00000108, cell 20 gets
        // 0x00001408.
        record.foreColor = 0x00000008 + (i << 8);
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = QStringLiteral("%1 entry %2 of %3").arg(tag).arg(k).arg(i);
    }
    // The special cells are set after the loop, which would otherwise overwrite their cleared
    // entries and markup texts.
    document.record(NoInfoCell).noInfo = FlagYes;
    document.record(OtherNoInfoCell).noInfo = FlagYes;
    document.record(OddNoInfoCell).noInfo = 1;
    document.record(HiddenCell).hidden = FlagYes;
    document.record(OddHiddenCell).hidden = 1;
    document.record(NegHiddenCell).hidden = -2;
    for (QString &entry : document.record(EmptyEntriesCell).entries)
        entry.clear();
    ElementRecord &markup = document.record(MarkupCell);
    markup.symbol = QStringLiteral("<b>");
    markup.quickInfo = QStringLiteral("<your name>");
    markup.entry(7) = QStringLiteral("<Isotopes>");
    markup.entry(8) = QStringLiteral("line one\r\nline two");
    document.header.authorName = tag + QStringLiteral(" Maker");
    document.header.dateText = QStringLiteral("1 May 2024");
    return document;
}

bool PlaceFile(const QString &path, FileKind kind, const ElementDocument &document)
{
    // QFile::link does not replace an existing file, and None relies on the path being empty. The
    // result is ignored because usually nothing is there yet.
    QFile::remove(path);
    switch (kind) {
    case FileKind::None:
        return true;
    case FileKind::Good:
        return WriteElementFile(path, document);
    case FileKind::NotFjd:
    case FileKind::BadFormat: {
        QByteArray bytes = QByteArrayLiteral("just some text\n");
        if (kind == FileKind::BadFormat) {
            const std::optional<QByteArray> encoded = EncodeElementFile(document);
            if (!encoded)
                return false;
            bytes = encoded->left(99 * RecordLength + 50);
        }
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    case FileKind::Unreadable:
        // Reading this file fails even for root: it is the memory of the reading
        // process, whose first page is never mapped.
        return QFile::link(QStringLiteral("/proc/self/mem"), path) && !ReadFileHead(path).has_value();
    }
    return false;
}

ViewerRig::ViewerRig() : m_savedCurrent(QDir::currentPath()) {}

ViewerRig::~ViewerRig()
{
    // The viewer goes first, so that whatever its teardown asks of the desktop is still among the
    // faults read below.
    m_app.reset();
    // The temporary folders are deleted only after this body, so the process has left them by
    // then.
    QDir::setCurrent(m_savedCurrent);
    // A dialog nobody scripted, or an answer nobody asked for, fails the test that
    // used the rig, whether or not it looked.
    if (const QStringList faults = desktop.faults(); !faults.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(faults.join(QStringLiteral("; "))), __FILE__, __LINE__);
}

bool ViewerRig::start(const QString &commandLine)
{
    // Screen size, scripted answers and language that start-up depends on must be set before this
    // call; app() is valid only after it.
    m_app = std::make_unique<ViewerApp>(desktop, StartFolders{m_folder.path(), m_working.path()}, commandLine);
    m_app->setLanguage(language);
    return m_app->start();
}

}  // namespace fj::test
