#pragma once
// Folders listed once for a whole plan. A rename of a thousand games looks up dozens of names per
// game in the same few save folders; listing a folder of thousands of saves for each name froze
// the window for a minute. While a FolderListings lives on a thread, each folder that thread asks
// for is read once; outside one, every call reads the folder as it is now. No widgets here.

#include <QString>
#include <QStringList>

class FolderListings {
public:
    FolderListings();
    ~FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;
};

// The names in Folder equal to Name with letter case ignored.
QStringList FolderListing_CaseMatches(const QString& Folder, const QString& Name);
// The names in Folder that begin with Prefix (letter case counts), in name order.
QStringList FolderListing_Starting(const QString& Folder, const QString& Prefix);
