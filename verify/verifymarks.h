#pragma once
// What the game list shows of the verification: a mark beside each caption (after the
// favourite's star), a tooltip with the verdict and the DAT's name, and the DAT names as
// captions when the user chose them ("Use DAT Names as Captions", key "Use DAT Names" of the
// settings file's section "Verify"). Shown through the main window's list fill.

#include "library/gamefile.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// True once any game has a verdict (the list then keeps room for the marks).
bool VerifyMarks_Shown();
// The favourite's star (or its room) and the verdict's mark side by side.
QIcon VerifyMarks_Icon(const GameFile& File, bool Favourite);
QString VerifyMarks_ToolTip(const GameFile& File);
QSize VerifyMarks_IconSize();
// The star of a favourite, 16 x 16.
QPixmap ListMarks_Star();

struct Game;
// "Use DAT Names as Captions": read from the settings file, kept there, and put into effect.
bool VerifyCaptions_Enabled();
void VerifyCaptions_SetEnabled(bool Enabled);
// A game's DAT name when the option is on and the game was found in a DAT; else its caption.
QString VerifyCaptions_Shown(const Game& Game);
