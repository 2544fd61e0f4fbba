// The steps of a smoke driver: each one prints a line, and a failed one fails the run.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace smoke {

class Steps {
public:
    // Prints the platform the windows run on, for the script that started the driver.
    Steps() { print("platform", QGuiApplication::platformName()); }

    bool check(bool ok, const char *what)
    {
        print(ok ? "ok" : "FAILED", QString::fromUtf8(what));
        if (!ok)
            ++failures_;
        return ok;
    }

    // A window shown on screen, as the windowing system reports it, with its title.
    bool shown(QWidget *window, const char *what)
    {
        const bool exposed = window && QTest::qWaitForWindowExposed(window, 10000);
        if (exposed) {
            // Exposed means configured; the compositor puts the window on its output once the
            // first frame arrives, a moment later.
            QTest::qWait(500);
            print("window", window->windowTitle());
        }
        return check(exposed, what);
    }

    // Waits, handling events, until the condition holds; false after ten seconds.
    static bool waitFor(const std::function<bool()> &condition)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > 10000)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    // The exit status of the run: the program's own, or 1 when a step failed.
    int status(int programStatus)
    {
        check(programStatus == 0, "the program ended with status 0");
        return failures_ == 0 ? 0 : 1;
    }

    // Ends a run that hangs: the status tells it apart from a failed step.
    static void watchdog()
    {
        QTimer::singleShot(60000, qApp, [] {
            std::puts("FAILED: the run did not end within a minute");
            std::fflush(stdout);
            QCoreApplication::exit(3);
        });
    }

private:
    static void print(const char *key, const QString &text)
    {
        std::printf("%s: %s\n", key, text.toUtf8().constData());
        std::fflush(stdout);
    }

    int failures_ = 0;
};

}  // namespace smoke
