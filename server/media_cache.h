#pragma once
// The media files the server hands out, kept in memory after their first request (a small LRU of
// whole files), each checked on every request to still be the same regular file inside the media folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace wordserver {

class MediaCache {
public:
    explicit MediaCache(std::filesystem::path root, std::size_t capacity = 64u << 20);

    // The bytes of `file`, or null when it is missing, not a regular file, or resolves outside the root.
    std::shared_ptr<const std::string> get(const std::filesystem::path &file);
    // Whether `file` is a regular file inside the root, without reading it.
    bool exists(const std::filesystem::path &file);

private:
    struct Identity {
        std::uint64_t dev = 0, ino = 0, size = 0;
        std::int64_t mtimeNs = 0;
        bool operator==(const Identity &) const = default;
    };
    struct Entry {
        Identity id;
        std::shared_ptr<const std::string> bytes;
        std::list<std::string>::iterator lru;
    };
    std::optional<Identity> identityOf(const std::filesystem::path &file) const;
    bool insideRoot(const std::filesystem::path &file) const;
    std::shared_ptr<const std::string> load(const std::filesystem::path &file, Identity &id) const;

    std::filesystem::path root_;
    std::size_t capacity_;
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> lru_;  // most recent first
    std::size_t bytes_ = 0;
};

// One byte range of a "Range: bytes=..." header over a file of `size` bytes.
struct ByteRange {
    enum class Kind { Whole, Part, Unsatisfiable } kind = Kind::Whole;
    std::size_t first = 0, length = 0;
};
// A header that is absent, malformed or asks for several ranges serves the whole file.
ByteRange byteRange(const std::string &header, std::size_t size);

}  // namespace wordserver
