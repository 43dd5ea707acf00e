#pragma once
// Couch mode: the shown games as a full-screen grid of large covers, the chosen game's picture
// and facts beside it, the group or list at the top; driven by a gamepad and by the keyboard
// alike. A pad's button is the key it stands for, sent where the keyboard's would go, so every
// box and menu that can appear here is answered with the pad as with the keys:
//   d-pad, stick / arrows   move            A / Return     play
//   B / Escape              back (at the top: leave couch mode or quit)
//   X / Ctrl+D              favourite       Y / F3         search (an on-screen keyboard)
//   L, R / PgUp, PgDn       the lists       Start / Menu   sort, couch mode's settings, quit
// The pads are shut while a game plays (the emulator gets them alone) and heard only while
// Cartobox is the active application.

#include "facts/factsearch.h"
#include "couch/gamepads.h"
#include "ground/qtprompts.h"
#include "library/gamefile.h"

#include <QWidget>

#include <functional>

class CoverGrid;
class CoverPictures;
class GameListModel;
class QItemSelectionModel;
class QLabel;
class QMenu;

// What couch mode asks of the window that owns the games.
struct CouchHost {
    GameListModel* Games = nullptr;
    QItemSelectionModel* Selection = nullptr;
    CoverPictures* Pictures = nullptr;
    std::function<void()> Play;                 // the chosen game, as Enter in the list plays it
    std::function<void()> Favourite;            // marks the chosen game or takes the mark away
    std::function<void(int Step)> StepList;     // the group selector's entry before (-1) or after (1)
    std::function<QString()> ListCaption;       // the group or list shown
    std::function<void(const QString&)> Search; // searches every group ("" shows the list again)
    std::function<QString()> SearchText;
    std::function<QString(const GameFile& Game)> Facts;
    std::function<QString()> SortBy;
    std::function<void(const QString&)> SetSortBy; // "Caption", "Last Played", "Play Time", "Year", "Developer"
    std::function<QList<FactChoice>()> FactChoices; // what the games can be chosen by (none: not offered)
    std::function<void()> Leave;
    std::function<void()> Quit;
};

class CouchQuestion;

// A TV's look: dark, the chosen thing lit, words at least kCouchTextShare of the screen's height.
inline constexpr double kCouchTextShare = 0.03;

class frmCouch : public QWidget, public QuestionPlace {
    Q_OBJECT
public:
    explicit frmCouch(CouchHost Host, QWidget* parent = nullptr);
    ~frmCouch() override;
    CoverGrid* grid() const { return m_grid; }
    Gamepads* gamepads() const { return m_pads; }
    QLabel* listBar() const { return m_listBar; }
    QLabel* facts() const { return m_facts; }
    // A pad's button, sent as its key to where the keyboard's would go (nothing while another
    // application is active).
    void padPressed(PadButton Button);
    // Every box asked while couch mode is in front is drawn here (QuestionPlace).
    int ask(const QString& Title, const QString& Text, const QString& Command, const QStringList& Answers, int Default) override;
    // The question shown now (tests), nullptr when none.
    CouchQuestion* question() const { return m_questions.isEmpty() ? nullptr : m_questions.last(); }
    // The list's caption and the chosen game's facts again.
    void showChosenGame();
    // The chosen game's picture again (a cover decoded for it), its facts left as they are.
    void showChosenPicture();
    // The settings of couch mode (section "Couch Mode" of the settings file).
    static bool startsInCouchMode();
    static void setStartsInCouchMode(bool Starts);
    static bool firstPadOnly();
    static void setFirstPadOnly(bool FirstOnly);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void playChosen();
    void goBack();
    void openSearch();
    void openMenu();
    bool handleKey(class QKeyEvent* key);
    void applyTvLook();

    CouchHost m_host;
    CoverGrid* m_grid;
    QLabel* m_listBar;
    QLabel* m_picture;
    QLabel* m_facts;
    QLabel* m_hints;
    Gamepads* m_pads;
    bool m_playing = false;
    QList<CouchQuestion*> m_questions; // the questions up, the newest last
};
