#pragma once
// Process-wide state that belongs to no other module: the title, the debug switch and the
// picture formats a snapshot may have.

#include <QString>
#include <array>

inline const QString AppTitle = QStringLiteral("Cartobox");

struct ImageType {
    QString Description; // file-dialog filter text
    QString Extension;   // without the dot
};

// True only when the whole command line is "/debug"; never changes after start-up.
extern bool DebugMode;
extern std::array<ImageType, 4> ImageTypes;

void ImageTypes_Fill();
// The lower-cased whole argument string equals "/debug", nothing more or less.
bool IsDebugCommandLine(const QString& commandLine);
// "--fullscreen" among the arguments: the start goes into couch mode.
bool IsFullscreenCommandLine(const QString& commandLine);
// The whole argument string, as the platform would hand it over: the arguments joined by blanks.
QString CommandLineText(const QStringList& arguments);
