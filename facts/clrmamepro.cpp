/*
 * Reads the clrmamepro DAT text form in one pass. Tokens splits the bytes into words, quoted texts
 * and parentheses, and ClrMamePro_Scan walks them with a depth counter, gathering a top-level game
 * block's fields and its rom block's fields into a ClrGame. Each finished game goes to the
 * callback when its closing parenthesis is read, and ClrMamePro_Read is that scan with a callback
 * that appends to a list. An error stops the scan at once; games handed out before it stay handed
 * out and counted.
 */
#include "facts/clrmamepro.h"

#include <QCoreApplication>

namespace {
struct Token {
    enum Kind { End, Open, Close, Word } What = End;
    QString Text;
};

class Tokens {
public:
    explicit Tokens(const QByteArray& text) : m_text(text) {}
    // Quoted texts have no escapes: one runs to the next double quote, may span lines and may be
    // empty.
    Token next()
    {
        while (m_at < m_text.size() && isSpace(m_text[m_at])) ++m_at;
        if (m_at >= m_text.size()) return {};
        const char c = m_text[m_at];
        if (c == '(') return ++m_at, Token{Token::Open, {}};
        if (c == ')') return ++m_at, Token{Token::Close, {}};
        if (c == '"') {
            const qsizetype close = m_text.indexOf('"', m_at + 1);
            // An unclosed quote ends the token stream as if the text had ended, and the flag lets
            // the scan report that rather than an unclosed block.
            if (close < 0) {
                m_unterminated = true;
                m_at = m_text.size();
                return {};
            }
            const QString word = QString::fromUtf8(m_text.mid(m_at + 1, close - m_at - 1));
            m_at = close + 1;
            return {Token::Word, word};
        }
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !isSpace(m_text[m_at]) && m_text[m_at] != '(' && m_text[m_at] != ')') ++m_at;
        return {Token::Word, QString::fromUtf8(m_text.mid(start, m_at - start))};
    }
    bool unterminated() const { return m_unterminated; }
    // Counts the newlines before the current position, so it is only worth calling when reporting
    // an error.
    int line() const { return int(m_text.left(m_at).count('\n')) + 1; }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // Only a reference: the tokenizer must not outlive the bytes it reads.
    const QByteArray& m_text;
    qsizetype m_at = 0;
    bool m_unterminated = false;
};
} // namespace

QList<ClrGame> ClrMamePro_Read(const QByteArray& Text, QString* Error)
{
    QList<ClrGame> games;
    ClrMamePro_Scan(Text, [&games](ClrGame&& game) { games << std::move(game); }, Error);
    return games;
}

int ClrMamePro_Scan(const QByteArray& Text, const std::function<void(ClrGame&&)>& Game, QString* Error)
{
    int games = 0;
    // Error is cleared first and dereferenced without a check, so every caller passes one.
    Error->clear();
    if (Text.size() > kClrMaxBytes) {
        *Error = QCoreApplication::translate("Facts", "it is larger than %1 MB").arg(kClrMaxBytes / (1024 * 1024));
        return games;
    }
    Tokens tokens(Text);
    // Blocks: a word, then "(" ... ")". Inside, a word is a key followed by its value (a word)
    // or by a block of its own.
    int depth = 0;
    ClrGame game;
    bool inGame = false, inRom = false;
    QString key, block;
    for (Token token = tokens.next(); token.What != Token::End; token = tokens.next()) {
        switch (token.What) {
        case Token::Open:
            // A block's name is the pending key, as in "game ( ... )"; a parenthesis with no word
            // before it is an error.
            if (key.isEmpty()) {
                *Error = QCoreApplication::translate("Facts", "a parenthesis opens without a name (line %1)").arg(tokens.line());
                return games;
            }
            if (++depth > kClrMaxDepth) {
                *Error = QCoreApplication::translate("Facts", "its blocks are nested deeper than %1 levels (line %2)").arg(kClrMaxDepth).arg(tokens.line());
                return games;
            }
            // Top-level blocks other than game, such as a header block, are walked but nothing in
            // them is kept.
            if (depth == 1) inGame = key == QLatin1String("game");
            inRom = inGame && depth == 2 && key == QLatin1String("rom");
            block = key;
            key.clear();
            if (depth == 1) game = {};
            break;
        case Token::Close:
            if (depth == 0) {
                *Error = QCoreApplication::translate("Facts", "a parenthesis closes that was not opened (line %1)").arg(tokens.line());
                return games;
            }
            if (depth == 1 && inGame) {
                Game(std::move(game));
                ++games;
            }
            if (depth == 2) inRom = false;
            --depth;
            key.clear();
            break;
        case Token::Word:
            if (key.isEmpty()) {
                key = token.Text;
            } else {
                // Keys are lowercased and a repeated key replaces the earlier value; fields of any
                // other nested block are dropped.
                if (inRom) game.Rom.insert(key.toLower(), token.Text);
                else if (inGame && depth == 1) game.Fields.insert(key.toLower(), token.Text);
                key.clear();
            }
            break;
        case Token::End: break;
        }
    }
    if (tokens.unterminated()) *Error = QCoreApplication::translate("Facts", "a quoted text is not closed");
    else if (depth != 0) *Error = QCoreApplication::translate("Facts", "it ends inside a block");
    return games;
}
