#pragma once
// The small window that shows the progress of a game list rebuild.

#include "library/modListStorage.h"

#include <QWidget>

class QProgressBar;

class frmLoadGameList final : public QWidget, public LoadProgress {
    Q_OBJECT
public:
    // Shows itself at once and logs its loading on the current log line.
    frmLoadGameList();
    ~frmLoadGameList() override;

    void setMaximum(int maximum) override;
    void setValue(int value) override;

    QProgressBar* LoadProgressBar() const { return m_bar; }

private:
    QProgressBar* m_bar = nullptr;
};
