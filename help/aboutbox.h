#pragma once

class QWidget;

// The About box over parent: the game, its version and its release date in the game's language.
void showAbout(QWidget *parent);
