// The questions or the results of a test being edited: a list of records in slices that
// copies of the list share. A copy of the list (for the check's thread, for the undo history,
// for the state the file was saved in) takes one pointer per slice, however many records
// there are; changing a record copies only the slice that holds it, and only while another
// list still shares that slice. Reading is as from a vector, by index or in order.
#pragma once

#include "tstfile/TstRecord.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace editor {

class RecordList {
    using Record = mentrix::TstRecord;
    struct Slice {
        std::vector<Record> records;
    };

public:
    // Slices grow to twice this before they are cut in two.
    static constexpr std::size_t kSliceRecords = 512;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = const Record *;
        using reference = const Record &;

        const_iterator() = default;
        reference operator*() const { return (*list_->slices_[slice_]).records[offset_]; }
        pointer operator->() const { return &**this; }
        const_iterator &operator++()
        {
            if (++offset_ == list_->slices_[slice_]->records.size()) {
                ++slice_;
                offset_ = 0;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator &other) const { return slice_ == other.slice_ && offset_ == other.offset_; }

    private:
        friend class RecordList;
        const_iterator(const RecordList *list, std::size_t slice) : list_(list), slice_(slice) {}
        const RecordList *list_ = nullptr;
        std::size_t slice_ = 0;
        std::size_t offset_ = 0;
    };

    RecordList() = default;
    RecordList(std::initializer_list<Record> records) : RecordList(std::vector<Record>(records)) {}
    RecordList(std::vector<Record> records);  // NOLINT(google-explicit-constructor): a list is a list

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    const Record &operator[](std::size_t index) const;
    const Record &at(std::size_t index) const;  // throws std::out_of_range
    const Record &front() const { return (*this)[0]; }
    const Record &back() const { return (*this)[size_ - 1]; }
    // The record to change in place: its slice becomes this list's own first.
    Record &operator[](std::size_t index);
    Record &at(std::size_t index);
    Record &back() { return (*this)[size_ - 1]; }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, slices_.size()); }

    void push_back(Record record) { insert(size_, std::move(record)); }
    void insert(std::size_t at, Record record);  // at from 0 to size()
    void erase(std::size_t at);
    void clear();

    std::vector<Record> toVector() const;

    // Equal records in the same order; slices that both lists share are not looked into.
    bool operator==(const RecordList &other) const;

    // Calls changed(index) for each record that differs from the one at its index in before,
    // a list of as many records, in order; slices both share are not looked into. Stops when
    // changed returns false, and returns false then, or when the sizes differ.
    template <typename Changed>
    bool forEachDifference(const RecordList &before, Changed changed) const
    {
        if (size_ != before.size_)
            return false;
        if (slices_.size() == before.slices_.size() && starts_ == before.starts_) {
            for (std::size_t s = 0; s < slices_.size(); ++s) {
                if (slices_[s] == before.slices_[s])
                    continue;
                const std::vector<Record> &mine = slices_[s]->records, &theirs = before.slices_[s]->records;
                for (std::size_t i = 0; i < mine.size(); ++i) {
                    if (!(mine[i] == theirs[i]) && !changed(starts_[s] + i))
                        return false;
                }
            }
            return true;
        }
        std::size_t index = 0;
        for (auto mine = begin(), theirs = before.begin(); mine != end(); ++mine, ++theirs, ++index) {
            if (!(*mine == *theirs) && !changed(index))
                return false;
        }
        return true;
    }

    // Whether the record at index is stored once for both lists (the suites show with it that
    // a copy shares what is not changed).
    bool sharesRecordWith(const RecordList &other, std::size_t index) const;

private:
    struct Place {
        std::size_t slice;
        std::size_t offset;
    };
    Place locate(std::size_t index) const;
    Slice &own(std::size_t slice);
    // Recounts where each slice begins, from slice on.
    void recount(std::size_t slice);

    std::vector<std::shared_ptr<Slice>> slices_;  // none empty
    std::vector<std::size_t> starts_;             // the index of each slice's first record
    std::size_t size_ = 0;
};

}  // namespace editor
