#pragma once
// The information window's facts of a game: each fact editable beside the source it came from,
// the base whose facts a hack shows, and the game's RetroAchievements hash to copy. The edits
// are kept when the window's OK is pressed (apply), not as they are typed.

#include "facts/gamefacts.h"
#include "library/gamefile.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FactsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit FactsPanel(QWidget* parent = nullptr);
    // Shows Game's facts (and reads its image for the hash).
    void showGame(const GameFile& Game);
    // The player's changes kept as their edits; false when one could not be (said to the player).
    bool apply();
    // True when the game has any fact to show.
    bool hasFacts() const { return !m_shown.isEmpty(); }
    QLineEdit* valueOf(Fact Which) const { return m_edits.value(Which); }
    QLabel* sourceOf(Fact Which) const { return m_sources.value(Which); }
    QLabel* lblHash() const { return m_hash; }
    QLabel* lblBase() const { return m_base; }

private:
    QString textOf(Fact Which) const;
    GameFile m_game;
    GameFacts m_shown;
    QHash<Fact, QLineEdit*> m_edits;
    QHash<Fact, QLabel*> m_sources;
    QPlainTextEdit* m_description = nullptr;
    QLabel* m_base = nullptr;
    QLabel* m_hash = nullptr;
    QPushButton* m_copyHash = nullptr;
};
