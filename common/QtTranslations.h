// Qt's own words in Russian: the file dialogs' labels and buttons, the standard buttons, the
// context menus of text fields. The programs speak Russian only, so the Russian translations
// are loaded whatever the desktop's language is.
#pragma once

namespace look {

// Installs Qt's Russian translations (qtbase_ru from Qt's translations folder) on the
// application; returns false, and leaves Qt's English, when they are not installed.
bool installQtTranslations();

}  // namespace look
