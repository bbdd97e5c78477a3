#pragma once

// Qt's own Italian texts (file dialogs, standard buttons, the system error texts Qt gives).

class QCoreApplication;
class QTranslator;

// Makes Italian the default locale (the dates and numbers Qt's widgets write) and installs the
// translator of "qtbase_it" from Qt's translations folder on the application, which owns it;
// nullptr when the translations are not installed.
QTranslator* installaTraduzioniQt(QCoreApplication& applicazione);
