#pragma once

// Saves the settings, the game folder list, the group list and the game list, in that order.
void SaveEverything();
