/*
 * Turns the open test into a single web page through a chain of checks, each of which returns an
 * empty string on failure. Page support, errors in the test and its bytes are settled before the
 * path is asked for, so the author does not pick a name for a page that cannot be made. Dialogs,
 * messages and writing go through the services passed in.
 */
#include "editor/WebExport.h"

#include "PlayerPage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace editor {

QString chooseWebPageToSave(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить как веб-страницу"), suggested,
                                        QStringLiteral("Веб-страницы (*.html *.htm)"));
}

QString saveAsWebPage(QWidget *parent, const TestDocument &document, const WebExportServices &services)
{
    if (!web::playerPagesAvailable()) {
        services.tell(parent, QStringLiteral("Эта сборка редактора не делает веб-страниц: при сборке не было em++ (emscripten)."));
        return {};
    }
    // The same refusal as tsttool web: a test with errors is not published.
    int errors = 0;
    QString first;
    for (const Note &note : diagnose(document.content())) {
        if (note.severity != NoteSeverity::Error)
            continue;
        if (errors++ == 0)
            first = QString::fromStdString(note.message);
    }
    if (errors > 0) {
        services.tell(parent, QStringLiteral("Веб-страница не сохранена: в тесте есть ошибки (%1). Первая: %2").arg(errors).arg(first));
        return {};
    }
    std::string bytes, problem;
    if (!document.bytes(FileKind::TestFile, bytes, &problem)) {
        services.tell(parent, QStringLiteral("Веб-страница не сохранена: %1.").arg(QString::fromStdString(problem)));
        return {};
    }
    // Just the last suffix is dropped: "a.b.tsts" suggests "a.b.html" in the same folder. A test
    // with no path yet suggests "тест.html" in the home folder.
    const QFileInfo source(document.path().isEmpty() ? QDir(QDir::homePath()).filePath(QStringLiteral("тест.tst")) : document.path());
    const QString base = source.completeBaseName();
    const QString path = services.choosePath(parent, source.dir().filePath(base + QStringLiteral(".html")));
    if (path.isEmpty())
        return {};
    // The page names the test file it plays: a source plays as the file it builds.
    const std::string page = web::playerPage(bytes, (base + QStringLiteral(".tst")).toStdString());
    if (!services.writeFile(QFileInfo(path).absoluteFilePath().toStdString(), page, &problem, nullptr)) {
        // Both values go in with one arg call, so a "%2" within the file name is not taken for a
        // placeholder.
        services.tell(parent, QStringLiteral("Не удалось сохранить «%1»: %2.").arg(QFileInfo(path).fileName(), QString::fromStdString(problem)));
        return {};
    }
    return path;
}

}  // namespace editor
