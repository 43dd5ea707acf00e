#include "launch/modLaunchEmu.h"

#include "app/modEventLog.h"

void LaunchEmu(qint16& RomIndex)
{
    AddToEventLog(QStringLiteral("Launch requested for game #") + QString::number(RomIndex));
}
