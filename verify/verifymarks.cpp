/*
 * Draws the game list's verification marks and picks its captions from the verdicts the
 * verification remembers. Each icon is 32 by 16: the favourite's star on the left and the
 * verdict's sign on the right. Icons are kept in a static cache, so each combination of favourite
 * and verdict is painted only once. The tooltip and the DAT-name captions read the same remembered
 * verdict for each file. Turning the caption option on stores it in the settings and installs
 * VerifyCaptions_Shown as the list's caption source.
 */
#include "verify/verifymarks.h"

#include "library/library.h"
#include "settings/settingsstore.h"
#include "verify/modVerify.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {
const QString kAppName = QStringLiteral("Cartobox");

// A small sign per verdict: a check, an exclamation mark, a question mark, a cross, a plus.
void paintVerdict(QPainter& painter, Verdict verdict, const QRect& box)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Indexed by int(verdict), so the order must follow the enum: Verified, BadDump, NotInDat,
    // Unreadable, Patched. A new verdict needs a colour here.
    const QColor colours[] = {QColor(30, 150, 60), QColor(210, 120, 0), QColor(120, 120, 130), QColor(200, 40, 40), QColor(60, 110, 200)};
    painter.setPen(QPen(colours[int(verdict)], 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = QRectF(box).center();
    switch (verdict) {
    case Verdict::Verified: painter.drawPolyline(QPolygonF{c + QPointF(-5, 0), c + QPointF(-1.5, 4), c + QPointF(5, -4.5)}); break;
    case Verdict::BadDump:
        painter.drawLine(c + QPointF(0, -5.5), c + QPointF(0, 1.5));
        painter.drawPoint(c + QPointF(0, 5));
        break;
    case Verdict::NotInDat: {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(13);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Verdict::Unreadable:
        painter.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
        painter.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
        break;
    case Verdict::Patched: // a plus: something added to a known game
        painter.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
        painter.drawLine(c + QPointF(0, -5), c + QPointF(0, 5));
        break;
    }
}
} // namespace

QPixmap ListMarks_Star()
{
    static const QPixmap star = [] {
        QPixmap made(16, 16);
        made.fill(Qt::transparent);
        QPainter painter(&made);
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygonF points;
        for (int i = 0; i < 10; ++i) {
            // Even points lie on the outer radius and odd points on the inner one. Starting at the
            // top (-π/2) and stepping π/5 (36°) gives five tips, with dents between them.
            const double radius = i % 2 == 0 ? 7.5 : 3.2, angle = -M_PI / 2 + i * M_PI / 5;
            points << QPointF(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
        }
        painter.setPen(QPen(QColor(150, 105, 0), 1));
        painter.setBrush(QColor(245, 190, 30));
        painter.drawPolygon(points);
        return made;
    }();
    return star;
}

bool VerifyMarks_Shown() { return Verify_AnyVerdicts(); }

// Twice as wide once any verdict exists, so every row keeps room for the verdict's half even when
// its own game has none.
QSize VerifyMarks_IconSize() { return VerifyMarks_Shown() ? QSize(32, 16) : QSize(16, 16); }

QIcon VerifyMarks_Icon(const GameFile& File, bool Favourite)
{
    const KnownVerdict known = Verify_VerdictOf(File);
    // Drawn once per combination.
    static QIcon icons[2][5];
    QIcon& icon = icons[Favourite ? 1 : 0][known.Known ? int(known.Result) : 4];
    // Painted on the first request only. The painter is ended before the pixmap is turned into an
    // icon, so the icon holds the finished drawing.
    if (icon.isNull()) {
        QPixmap both(32, 16);
        both.fill(Qt::transparent);
        QPainter painter(&both);
        if (Favourite) painter.drawPixmap(0, 0, ListMarks_Star());
        if (known.Known) paintVerdict(painter, known.Result, QRect(16, 0, 16, 16));
        painter.end();
        icon = QIcon(both);
    }
    return icon;
}

QString VerifyMarks_ToolTip(const GameFile& File)
{
    const KnownVerdict known = Verify_VerdictOf(File);
    if (!known.Known) return QCoreApplication::translate("VerifyMarks", "Not verified yet");
    QString text = Verdict_Shown(known.Result);
    // Verdict_Shown gives lower case, for example "bad dump", which becomes "Bad dump" here.
    text[0] = text[0].toUpper();
    // Verdicts without a DAT game, such as not in DAT or unreadable, show only the verdict.
    // Otherwise it reads, for example, "Verified: Name (DAT name)".
    return known.DatGame.isEmpty() ? text : QCoreApplication::translate("VerifyMarks", "%1: %2 (%3)").arg(text, known.DatGame, known.DatName);
}

// Only the exact value "1" counts as on; a missing or other value means off.
bool VerifyCaptions_Enabled() { return GetSetting(kAppName, QStringLiteral("Verify"), QStringLiteral("Use DAT Names")) == QLatin1String("1"); }

void VerifyCaptions_SetEnabled(bool Enabled)
{
    SaveSetting(kAppName, QStringLiteral("Verify"), QStringLiteral("Use DAT Names"), Enabled ? QStringLiteral("1") : QStringLiteral("0"));
    // A null source returns the list to its own captions.
    GameList_SetShownCaptionSource(Enabled ? &VerifyCaptions_Shown : nullptr);
}

QString VerifyCaptions_Shown(const Game& Game)
{
    const KnownVerdict known = Verify_VerdictOf(Game.file());
    // Patched games are left out because their DAT names are their base's, not their own.
    if (known.Known && !known.DatGame.isEmpty() && (known.Result == Verdict::Verified || known.Result == Verdict::BadDump))
        return known.DatGame;
    return Game.Title;
}
