// «Файл → Сохранить как веб-страницу…»: the test as the editor holds it, as one self-contained
// web page that plays it with the player's rules (what `tsttool web` writes). A test that the
// check finds errors in is not published.
#pragma once

#include "editor/EditorCore.h"
#include "editor/TestDocument.h"

#include <QString>

#include <functional>

class QWidget;

namespace editor {

// Qt's save dialog for a web page, suggesting a path.
QString chooseWebPageToSave(QWidget *parent, const QString &suggested);

struct WebExportServices {
    std::function<QString(QWidget *parent, const QString &suggested)> choosePath;  // empty: cancelled
    std::function<void(QWidget *parent, const QString &text)> tell;
    FileWriter writeFile;
};

// Asks where, and writes the page there. Returns the path written, or an empty string when
// cancelled or refused (the author was told why).
QString saveAsWebPage(QWidget *parent, const TestDocument &document, const WebExportServices &services);

}  // namespace editor
