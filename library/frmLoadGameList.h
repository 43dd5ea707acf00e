#pragma once
// The small window that shows the progress of a game list rebuild.

#include "library/modListStorage.h"

#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;

class frmLoadGameList final : public QWidget, public LoadProgress {
    Q_OBJECT
public:
    // Logs its loading on the current log line; shows itself once the work has taken long
    // enough to be noticed, so that a quick rebuild does not flash a window.
    frmLoadGameList();
    ~frmLoadGameList() override;

    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void stillWorking() override;

    // How long the work runs before the window appears.
    static constexpr int ShowAfterMs = 250;

    QProgressBar* LoadProgressBar() const { return m_bar; }

private:
    int percent() const;
    void showWhenSlow();
    QElapsedTimer m_started;
    QProgressBar* m_bar = nullptr;
};
