#pragma once

#include <QString>

// Saves the settings, the game folder list, the group list and the game list, in that order.
// False when the settings file could not be written; SaveFailureText then says what and where.
bool SaveEverything();
// The message for a failed save: the file, the reason, and what the user can do.
QString SaveFailureText();
