#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <iterator>
#include <list>
#include <utility>

// Names one version of a sound file: the same absolute path with another size or modification
// time is another file.
struct SoundFileKey {
    QString absolutePath;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    bool operator==(const SoundFileKey&) const = default;
};

// The key of the file as it is on disk now.
SoundFileKey soundFileKey(const QString& path);

// Keeps what was made from sound files (rendered audio) up to a budget of bytes, the least
// recently used going first. Only the newest version of each file is kept.
template <class Value>
class SoundFileCache {
public:
    explicit SoundFileCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // The value made from this version of the file, now the most recently used; null if none.
    const Value* find(const SoundFileKey& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!(it->key == key)) continue;
            entries_.splice(entries_.begin(), entries_, it);
            return &entries_.front().value;
        }
        return nullptr;
    }

    // Stores a value costing the given bytes, drops older versions of the same file, then drops
    // the least recently used entries until the rest fits the budget. The new entry always stays.
    void insert(SoundFileKey key, Value value, std::size_t bytes) {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->key.absolutePath == key.absolutePath ? erase(it) : std::next(it);
        entries_.push_front({std::move(key), std::move(value), bytes});
        total_ += bytes;
        while (total_ > budget_ && entries_.size() > 1) erase(std::prev(entries_.end()));
    }

    void clear() {
        entries_.clear();
        total_ = 0;
    }
    std::size_t totalBytes() const { return total_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SoundFileKey key;
        Value value;
        std::size_t bytes;
    };
    using Iterator = typename std::list<Entry>::iterator;

    Iterator erase(Iterator it) {
        total_ -= it->bytes;
        return entries_.erase(it);
    }

    std::size_t budget_;
    std::size_t total_ = 0;
    std::list<Entry> entries_;
};
