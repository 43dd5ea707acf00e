#pragma once
// Twips are kept where sizes are stored: 1440 per inch, through the screen's logical DPI.

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

inline double twipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}
inline int TwipsToPixels(double twips) { return int(std::lround(twips / twipsPerPixel())); }
inline qint32 PixelsToTwips(double pixels) { return qint32(std::lround(pixels * twipsPerPixel())); }
