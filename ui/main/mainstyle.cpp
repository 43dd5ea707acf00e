#include "ui/main/mainstyle.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// The menu bar asks for its overflow button's icon when it is made. The base style finds it by
// probing every installed image plugin (each one loaded), which cost more than all of the main
// window's own work at start; two chevrons drawn here look the same and cost nothing.
class MainStyle final : public QProxyStyle {
public:
    explicit MainStyle(QStyle* base) : QProxyStyle(base) { setObjectName(QStringLiteral("CartoboxMainStyle")); }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return chevrons(which == SP_ToolBarVerticalExtensionButton, widget);
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    static QIcon chevrons(bool vertical, const QWidget* widget)
    {
        QIcon icon;
        const QColor color = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
        for (const int size : {16, 32}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(color, size / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const qreal unit = size / 16.0;
            QPainterPath path;
            for (const qreal offset : {4.0, 9.0}) {
                path.moveTo(offset * unit, 4 * unit);
                path.lineTo((offset + 3.5) * unit, 8 * unit);
                path.lineTo(offset * unit, 12 * unit);
            }
            if (vertical) painter.setTransform(QTransform(0, 1, 1, 0, 0, 0)); // mirrored on the diagonal
            painter.drawPath(path);
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }
};

} // namespace

void InstallMainStyle()
{
    QStyle* current = QApplication::style();
    if (!current || current->objectName() == QStringLiteral("CartoboxMainStyle")) return;
    // A fresh copy of the style in use (the platform's, or the one -style named) to wrap.
    QStyle* base = QStyleFactory::create(current->name());
    if (!base) return;
    QApplication::setStyle(new MainStyle(base));
}
