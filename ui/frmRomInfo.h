#pragma once
// The game information window: the game's file, folder and group, its caption for editing, its
// facts (editable, each with its source) and its decoded internal header.

#include "library/gamefile.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class FactsPanel;
class MediaPictures;

class frmRomInfo final : public QDialog {
    Q_OBJECT
public:
    // Pictures: where the game's box art is found (none: no box art is shown).
    explicit frmRomInfo(QWidget* owner, MediaPictures* pictures = nullptr);
    ~frmRomInfo() override;

    QString DisplayFilename;
    QString DisplayPath;
    bool ExtractData = true;
    GameFile SelGame; // the game shown
    QString RomCaption;
    QString RomFilename;
    QString RomGroup;
    QString RomPath;

    // Fills the window from the properties; showModal runs it first.
    void Form_Load();
    int showModal();

    void cmdGetInternalTitle_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* txtGameCaption() const { return m_caption; }
    QPlainTextEdit* txtRomInfo() const { return m_info; }
    QPushButton* cmdGetInternalTitle() const { return m_getTitle; }
    QPushButton* cmdOK() const { return m_ok; }
    QLabel* lblFilename() const { return m_filename; }
    QLabel* lblFolder() const { return m_folder; }
    QLabel* lblGroup() const { return m_group; }
    QLabel* lblPlayed() const { return m_played; }
    QLabel* lblBoxArt() const { return m_boxArt; }
    QLabel* lblVerdict() const { return m_verdict; }
    FactsPanel* pnlFacts() const { return m_facts; }
    QTabWidget* tabRomInfo() const { return m_tabs; }
    QString internalCaption() const { return m_internalCaption; }

signals:
    // The game's caption was changed to Caption (the list shows it).
    void captionChanged(const QString& Caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MediaPictures* m_pictures;
    QString m_internalCaption;
    QLabel* m_filename = nullptr;
    QLabel* m_folder = nullptr;
    QLabel* m_group = nullptr;
    QLabel* m_played = nullptr;
    QLabel* m_boxArt = nullptr;
    QLabel* m_verdict = nullptr;
    QLineEdit* m_caption = nullptr;
    QPlainTextEdit* m_info = nullptr;
    QTabWidget* m_tabs = nullptr;
    FactsPanel* m_facts = nullptr;
    QPushButton* m_getTitle = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
