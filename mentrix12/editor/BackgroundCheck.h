// The check of the test on a thread of its own, so that the window never waits for it. A new
// request supersedes the one before: a check still running stops working out the totals, and
// the findings of any but the latest request are dropped, never shown.
#pragma once

#include "editor/EditorCore.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace editor {

// The finding a check that ran out of memory gives instead of its own: the test stays as it
// is, and the next edit checks again.
Note outOfMemoryNote();

class BackgroundCheck : public QObject {
    Q_OBJECT
public:
    explicit BackgroundCheck(QObject *parent = nullptr);
    // Stops the check running, if any, and waits for its thread; nothing is reported after.
    ~BackgroundCheck() override;

    // Checks a copy of the content; finished() follows unless another request comes first.
    void request(const TestContent &content);
    // Drops what is running or waiting: no finished() for it.
    void cancel();
    // A request is running or waiting.
    bool busy() const { return busy_; }

    // For the suites: called on the check's thread before each check, with the flag that tells
    // the check to stop (a new request, cancel() or the end).
    void setBeforeCheck(std::function<void(const std::atomic<bool> &stop)> hook) { beforeCheck_ = std::move(hook); }

    // The findings and the totals picture of the latest request, once finished() says they
    // are there; takeNotes() hands the findings over (a test may have millions of them).
    // takeKeys(): findingKeys() of them, worked out on the check's thread too.
    std::vector<Note> takeNotes() { return std::move(notes_); }
    std::vector<std::uint64_t> takeKeys() { return std::move(keys_); }
    const TotalsPicture &picture() const { return picture_; }
    // Findings no longer shown, let go of on the check's thread: a million of them take the
    // GUI thread tens of milliseconds to free.
    void dispose(std::vector<Note> notes);

signals:
    // The latest request's findings and totals are there.
    void finished();

private:
    struct Job {
        TestContent content;
        quint64 generation = 0;
    };
    void run();
    void deliver(quint64 generation, std::vector<Note> notes, std::vector<std::uint64_t> keys, TotalsPicture picture);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;  // guarded by mutex_
    bool quit_ = false;           // guarded by mutex_
    std::vector<std::vector<Note>> disposed_;  // guarded by mutex_
    std::atomic<bool> stop_{false};
    quint64 generation_ = 0;  // of the latest request; the GUI thread's
    bool busy_ = false;
    std::function<void(const std::atomic<bool> &)> beforeCheck_;
    IncrementalCheck check_;  // the check's thread's alone
    TotalsPicture lastPicture_;  // the last one worked out, shown again when memory runs out
    std::vector<Note> notes_;    // delivered: the GUI thread's
    std::vector<std::uint64_t> keys_;
    TotalsPicture picture_;
    std::thread thread_;
};

}  // namespace editor
