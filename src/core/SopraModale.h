#pragma once

// A window shown without an owner while a modal window is up (the viewer of a print, a window
// opened the menu's way) would be blocked by it: no click or key would reach it. Shown through
// this, it becomes a window of the modal window, which lets it take input; when that modal
// window goes, it passes to the modal window still up, or stands on its own again: it never
// goes with it.
//
//   appoggiaSopraModale(*finestra);
//   finestra->show();

class QWidget;

// Makes the top-level window a window of the active modal window, if one is up and is not the
// window itself or one of its own.
void appoggiaSopraModale(QWidget& finestra);
