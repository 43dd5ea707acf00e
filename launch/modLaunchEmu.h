#pragma once

#include <QtGlobal>

// Starts the game at RomIndex in its emulator (the index may be updated by the launch).
void LaunchEmu(qint16& RomIndex);
