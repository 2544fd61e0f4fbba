/*
 * Keeps the records in slices behind shared pointers, so that lists can share a slice until one of
 * them writes to it. starts_ holds the index of each slice's first record, and locate searches it
 * for the slice and offset of a record. Writes to records go through own, which first copies a
 * slice that is shared. insert and erase then call recount, since size_, slices_ and starts_ have
 * to agree before the next lookup.
 */
#include "editor/RecordList.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace editor {

RecordList::RecordList(std::vector<Record> records) : size_(records.size())
{
    for (std::size_t first = 0; first < records.size(); first += kSliceRecords) {
        auto slice = std::make_shared<Slice>();
        const std::size_t last = std::min(records.size(), first + kSliceRecords);
        // Only the elements are moved from, so records keeps its size and the loop's bounds hold.
        slice->records.assign(std::make_move_iterator(records.begin() + std::ptrdiff_t(first)),
                              std::make_move_iterator(records.begin() + std::ptrdiff_t(last)));
        slices_.push_back(std::move(slice));
    }
    recount(0);
}

// The index must be below size_; with no slices the subtraction would wrap around. With starts_ of
// 0, 100 and 150, index 120 finds the third entry as the first one greater, steps back to slice 1
// and gives offset 20.
RecordList::Place RecordList::locate(std::size_t index) const
{
    // The slice is the last one that begins at or before the index.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    const auto slice = static_cast<std::size_t>(after - starts_.begin()) - 1;
    return {slice, index - starts_[slice]};
}

const RecordList::Record &RecordList::operator[](std::size_t index) const
{
    const Place place = locate(index);
    return slices_[place.slice]->records[place.offset];
}

const RecordList::Record &RecordList::at(std::size_t index) const
{
    if (index >= size_)
        throw std::out_of_range("RecordList::at");
    return (*this)[index];
}

// Even a read through this overload copies a shared slice, so readers do better with a const list.
// Use the reference before the list is copied again: the new copy would share the slice and see
// the write.
RecordList::Record &RecordList::operator[](std::size_t index)
{
    const Place place = locate(index);
    return own(place.slice).records[place.offset];
}

RecordList::Record &RecordList::at(std::size_t index)
{
    if (index >= size_)
        throw std::out_of_range("RecordList::at");
    return (*this)[index];
}

RecordList::Slice &RecordList::own(std::size_t slice)
{
    std::shared_ptr<Slice> &shared = slices_[slice];
    // Copies of a list are made on the thread that edits it, so a count of one cannot grow
    // behind this look; another thread may only have let its copy go, and the fence makes its
    // last reads of the slice come before the writes that follow here.
    if (shared.use_count() == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        return *shared;
    }
    // Only this list's pointer moves to the new slice; the other holders keep the old one, and the
    // remaining slices stay shared.
    shared = std::make_shared<Slice>(*shared);
    return *shared;
}

// The entries before the given slice must still be right, as the count goes on from the last of
// them.
void RecordList::recount(std::size_t slice)
{
    starts_.resize(slices_.size());
    std::size_t start = slice == 0 ? 0 : starts_[slice - 1] + slices_[slice - 1]->records.size();
    for (std::size_t s = slice; s < slices_.size(); ++s) {
        starts_[s] = start;
        start += slices_[s]->records.size();
    }
}

void RecordList::insert(std::size_t at, Record record)
{
    if (at > size_)
        throw std::out_of_range("RecordList::insert");
    if (slices_.empty()) {
        slices_.push_back(std::make_shared<Slice>());
        slices_.back()->records.push_back(std::move(record));
        ++size_;
        recount(0);
        return;
    }
    // At the end of the list the record goes into the last slice; elsewhere into the slice
    // that holds the record now at its place.
    const Place place = at == size_ ? Place{slices_.size() - 1, slices_.back()->records.size()} : locate(at);
    std::vector<Record> &records = own(place.slice).records;
    records.insert(records.begin() + std::ptrdiff_t(place.offset), std::move(record));
    // A slice grows by one record at a time, so it is split on reaching exactly twice
    // kSliceRecords, and both halves get kSliceRecords.
    if (records.size() >= 2 * kSliceRecords) {
        auto second = std::make_shared<Slice>();
        second->records.assign(std::make_move_iterator(records.begin() + std::ptrdiff_t(kSliceRecords)),
                               std::make_move_iterator(records.end()));
        records.resize(kSliceRecords);
        slices_.insert(slices_.begin() + std::ptrdiff_t(place.slice) + 1, std::move(second));
    }
    ++size_;
    recount(place.slice);
}

void RecordList::erase(std::size_t at)
{
    if (at >= size_)
        throw std::out_of_range("RecordList::erase");
    const Place place = locate(at);
    std::vector<Record> &records = own(place.slice).records;
    records.erase(records.begin() + std::ptrdiff_t(place.offset));
    // No slice stays empty, so a list that loses its last record has no slices, the case insert
    // treats first.
    if (records.empty())
        slices_.erase(slices_.begin() + std::ptrdiff_t(place.slice));
    --size_;
    // The slice before the change still exists even if the erased one was the last.
    recount(place.slice == 0 ? 0 : place.slice - 1);
}

void RecordList::clear()
{
    slices_.clear();
    starts_.clear();
    size_ = 0;
}

std::vector<RecordList::Record> RecordList::toVector() const
{
    std::vector<Record> records;
    records.reserve(size_);
    for (const std::shared_ptr<Slice> &slice : slices_)
        records.insert(records.end(), slice->records.begin(), slice->records.end());
    return records;
}

bool RecordList::operator==(const RecordList &other) const
{
    if (size_ != other.size_)
        return false;
    // Lists divided alike are compared slice by slice, and a slice they share is equal without a
    // look at its records.
    if (slices_.size() == other.slices_.size() && starts_ == other.starts_) {
        for (std::size_t s = 0; s < slices_.size(); ++s) {
            if (slices_[s] != other.slices_[s] && slices_[s]->records != other.slices_[s]->records)
                return false;
        }
        return true;
    }
    // Equal lists may be divided differently after inserts and erases, so here the records are
    // compared one by one; the sizes are already known to match.
    return std::equal(begin(), end(), other.begin());
}

bool RecordList::sharesRecordWith(const RecordList &other, std::size_t index) const
{
    if (index >= size_ || index >= other.size_)
        return false;
    // The same address means the same slice, hence the same record, without comparing contents.
    // False does not mean the records differ: a write to a neighbour in the slice also gives this
    // one a new address.
    return &(*this)[index] == &other[index];
}

}  // namespace editor
