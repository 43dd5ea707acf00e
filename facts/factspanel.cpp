/*
 * Shows one editable row per fact, in Fact_All's order, each with a dim label naming the source of
 * the value shown, plus a row with the game's RetroAchievements hash and a copy button. showGame
 * fills the rows from the store's merged facts and remembers them in m_shown. apply compares each
 * field's trimmed text against m_shown and writes only the differences as the player's edits, so
 * it needs showGame to have run for the same game.
 */
#include "facts/factspanel.h"

#include "facts/factsstore.h"
#include "facts/rahash.h"
#include "ground/prompts.h"
#include "history/modHistory.h"
#include "library/library.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

FactsPanel::FactsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlFacts"));
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const Fact fact : Fact_All()) {
        auto* source = new QLabel(this);
        source->setObjectName(QStringLiteral("lblFactSource_") + Fact_Key(fact));
        source->setEnabled(false); // drawn dim: it says where the value came from
        QWidget* field = nullptr;
        // Description gets a multi-line box capped at about five lines; every other fact gets a
        // single-line edit in m_edits, so Description has no entry there and valueOf returns null
        // for it.
        if (fact == Fact::Description) {
            m_description = new QPlainTextEdit(this);
            m_description->setObjectName(QStringLiteral("txtFact_description"));
            // Tab moves to the next field instead of typing a tab into the description.
            m_description->setTabChangesFocus(true);
            m_description->setMaximumHeight(fontMetrics().lineSpacing() * 5);
            m_description->setAccessibleName(Fact_Caption(fact));
            field = m_description;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("txtFact_") + Fact_Key(fact));
            edit->setAccessibleName(Fact_Caption(fact));
            m_edits.insert(fact, edit);
            field = edit;
        }
        m_sources.insert(fact, source);
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(source);
        auto* caption = new QLabel(Fact_Caption(fact) + QLatin1Char(':'), this);
        caption->setBuddy(field);
        form->addRow(caption, row);
    }
    m_base = new QLabel(this);
    m_base->setObjectName(QStringLiteral("lblFactsBase"));
    m_base->setWordWrap(true);
    m_base->hide();
    m_hash = new QLabel(this);
    m_hash->setObjectName(QStringLiteral("lblRetroAchievementsHash"));
    m_hash->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_copyHash = new QPushButton(tr("Cop&y"), this);
    m_copyHash->setObjectName(QStringLiteral("cmdCopyHash"));
    m_copyHash->setAutoDefault(false);
    m_copyHash->setAccessibleName(tr("Copy the RetroAchievements hash"));
    // Copies the label's current text; the button is disabled whenever that text is the notice for
    // an unreadable image rather than a hash.
    connect(m_copyHash, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_hash->text()); });
    auto* hashRow = new QHBoxLayout;
    hashRow->addWidget(m_hash, 1);
    hashRow->addWidget(m_copyHash);
    // Stays English: the site's own name.
    form->addRow(QStringLiteral("RetroAchievements:"), hashRow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_base);
    layout->addLayout(form);
    layout->addStretch();
}

void FactsPanel::showGame(const GameFile& Game)
{
    m_game = Game;
    const GameFactsEntry* entry = Facts_Of(Game);
    // A game without an entry shows every field empty and m_shown empty, so hasFacts is false.
    m_shown = entry ? entry->Facts : GameFacts();
    for (const Fact fact : Fact_All()) {
        const SourcedFact shown = m_shown.value(fact);
        if (fact == Fact::Description) m_description->setPlainText(shown.Value);
        else m_edits[fact]->setText(shown.Value);
        // The source caption and tooltip appear only beside a non-empty value, so an empty row
        // names no source.
        m_sources[fact]->setText(shown.Value.isEmpty() ? QString() : FactSource_Caption(shown.Source));
        m_sources[fact]->setToolTip(shown.Value.isEmpty() ? QString() : tr("Where this fact comes from"));
    }
    // The note appears only for a hack that the refresh matched to a base; the base's name is
    // derived from its path.
    m_base->setVisible(entry && !entry->Base.isEmpty());
    if (entry && !entry->Base.isEmpty())
        m_base->setText(tr("A hack or translation: the data sets' facts are those of its base, %1.").arg(GameFile::ofPath(entry->Base).Name));
    // Computed on each showGame, so showing a game reads its image; an empty result disables the
    // copy button.
    const QString hash = Facts_RetroAchievementsHash(Game, library().games());
    m_hash->setText(hash.isEmpty() ? tr("(the image cannot be read)") : hash);
    m_copyHash->setEnabled(!hash.isEmpty());
}

QString FactsPanel::textOf(Fact Which) const
{
    // Trimmed, so a field that differs from the shown value only by spaces around it does not
    // count as changed.
    return (Which == Fact::Description ? m_description->toPlainText() : m_edits[Which]->text()).trimmed();
}

bool FactsPanel::apply()
{
    for (const Fact fact : Fact_All()) {
        const QString typed = textOf(fact);
        const SourcedFact shown = m_shown.value(fact);
        // Unchanged fields are not written, so a source's fact left as shown never turns into an
        // edit.
        if (typed == shown.Value) continue;
        // A field emptied takes the player's edit back (a source's fact shows again); a source's
        // fact cannot be taken away, only written over.
        if (typed.isEmpty() && shown.Source != FactSource::Edit) continue;
        QString problem;
        // Each changed fact is written by its own call. The first failure stops the loop: facts
        // before it stay kept and those after it are not written.
        if (!Facts_SetOwn(m_game, fact, FactSource::Edit, typed, History_FileName(), &problem)) {
            MsgBox(problem, MsgButtons::OK, MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}
