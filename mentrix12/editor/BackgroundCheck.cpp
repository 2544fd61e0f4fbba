/*
 * Runs the check on one worker thread that sleeps until it has a job to do, findings to free or an
 * order to quit. request() puts a job in a single slot, run() takes it, and the outcome returns as
 * a queued call to deliver() on this object's thread. The generation sent along lets deliver()
 * recognise an outcome that a later request or cancel() has overtaken. mutex_ covers only the
 * hand-over; the check itself runs without it and watches stop_.
 */
#include "editor/BackgroundCheck.h"

#include <QMetaObject>

namespace editor {

BackgroundCheck::BackgroundCheck(QObject *parent) : QObject(parent)
{
    check_.setStop(&stop_);
    // Started last, when the members run() uses are built and check_ knows its stop flag.
    thread_ = std::thread([this] { run(); });
}

BackgroundCheck::~BackgroundCheck()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        pending_.reset();
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // What the thread posted before it ended goes with this object, undelivered.
}

void BackgroundCheck::request(const TestContent &content)
{
    busy_ = true;
    {
        std::lock_guard lock(mutex_);
        // Overwrites a job not yet taken, so at most one waits: of three requests made during one
        // check, only the third is run.
        pending_ = Job{content, ++generation_};
        stop_ = true;  // the check running, if any, is superseded
    }
    wake_.notify_one();
}

void BackgroundCheck::dispose(std::vector<Note> notes)
{
    if (notes.empty())
        return;
    {
        std::lock_guard lock(mutex_);
        disposed_.push_back(std::move(notes));
    }
    wake_.notify_one();
}

void BackgroundCheck::cancel()
{
    std::lock_guard lock(mutex_);
    // An outcome already posted can't be called back; the new number makes deliver() drop it.
    ++generation_;
    pending_.reset();
    stop_ = true;
    busy_ = false;
}

Note outOfMemoryNote()
{
    Note note;
    note.severity = NoteSeverity::Error;
    note.message = "не хватает памяти, чтобы проверить тест; проверка повторится после следующей правки";
    return note;
}

void BackgroundCheck::run()
{
    for (;;) {
        Job job;
        std::vector<std::vector<Note>> disposed;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_.has_value() || !disposed_.empty(); });
            if (quit_)
                return;
            disposed.swap(disposed_);
            if (!pending_)
                continue;  // what was disposed of goes as this loop ends
            job = std::move(*pending_);
            pending_.reset();
            // Cleared under the same lock that takes the job, so a request made after this sets it
            // again and is not lost.
            stop_ = false;
        }
        // Freed with the mutex released, so request() and dispose() need not wait for it.
        disposed.clear();
        if (beforeCheck_)
            beforeCheck_(stop_);
        std::vector<Note> notes;
        std::vector<std::uint64_t> keys;
        TotalsPicture picture;
        try {
            notes = check_.diagnose(job.content);
            picture = check_.totals(job.content);
            keys = findingKeys(notes);
            lastPicture_ = picture;
        } catch (const std::bad_alloc &) {
            check_.forget();
            notes = {outOfMemoryNote()};
            keys = findingKeys(notes);
            picture = lastPicture_;
        } catch (...) {
            continue;  // stopped for a newer request, or failed: the next request checks again
        }
        QMetaObject::invokeMethod(
            this, [this, generation = job.generation, notes = std::move(notes), keys = std::move(keys),
                   picture = std::move(picture)]() mutable {
                deliver(generation, std::move(notes), std::move(keys), std::move(picture));
            }, Qt::QueuedConnection);
    }
}

void BackgroundCheck::deliver(quint64 generation, std::vector<Note> notes, std::vector<std::uint64_t> keys, TotalsPicture picture)
{
    if (generation != generation_) {
        dispose(std::move(notes));
        return;  // a later request is on its way
    }
    busy_ = false;
    dispose(std::move(notes_));
    notes_ = std::move(notes);
    keys_ = std::move(keys);
    picture_ = std::move(picture);
    emit finished();
}

}  // namespace editor
