/*
 * Serves whole media files from memory, and turns a Range header into an offset and length. A
 * request first stats the file. A cached entry with the same identity is returned and moved to the
 * front of the LRU list, while a stale one is dropped and the file is read again. The map, the
 * list and the byte total change together under one mutex, which is not held during disk work.
 */
#include "media_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace wordserver {

namespace fs = std::filesystem;

MediaCache::MediaCache(fs::path root, std::size_t capacity) : root_(std::move(root)), capacity_(capacity) {}

// stat follows symbolic links, so a link pointed at another file gives a different device or
// inode, and a rewrite in place shows in size or modification time.
std::optional<MediaCache::Identity> MediaCache::identityOf(const fs::path &file) const
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Identity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                    static_cast<std::uint64_t>(st.st_size),
                    static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// Both paths are resolved first, so links and ".." cannot mislead the prefix test. The character
// after the root must be a slash: with root /srv/media, /srv/media2/a.mp3 shares the prefix but
// has "2" there and is refused. A root of "/" already ends in its slash.
bool MediaCache::insideRoot(const fs::path &file) const
{
    char rootBuf[PATH_MAX], fileBuf[PATH_MAX];
    if (!::realpath(root_.c_str(), rootBuf) || !::realpath(file.c_str(), fileBuf))
        return false;
    const std::string r(rootBuf), f(fileBuf);
    return f.size() > r.size() + 1 && f.compare(0, r.size(), r) == 0 && (r == "/" || f[r.size()] == '/');
}

std::shared_ptr<const std::string> MediaCache::load(const fs::path &file, Identity &id) const
{
    if (!insideRoot(file))
        return nullptr;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    std::shared_ptr<std::string> bytes;
    // Taking the identity from the open descriptor ties it to the file being read, even if the
    // path was replaced since the caller's stat.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes = std::make_shared<std::string>(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < bytes->size()) {
            const ssize_t n = ::pread(fd, bytes->data() + got, bytes->size() - got, static_cast<off_t>(got));
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        // The file shrank or a read failed, so no partial content is handed out or cached.
        if (got != bytes->size())
            bytes.reset();
        id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
              static_cast<std::uint64_t>(st.st_size),
              static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
    }
    ::close(fd);
    return bytes;
}

bool MediaCache::exists(const fs::path &file) { return identityOf(file) && insideRoot(file); }

std::shared_ptr<const std::string> MediaCache::get(const fs::path &file)
{
    // The same file as the cached one (a link replaced, or the file rebuilt, changes this).
    const auto now = identityOf(file);
    if (!now)
        return nullptr;
    const std::string key = file.string();
    {
        std::lock_guard lock(mutex_);
        if (const auto it = entries_.find(key); it != entries_.end()) {
            if (it->second.id == *now) {
                lru_.splice(lru_.begin(), lru_, it->second.lru);
                return it->second.bytes;
            }
            // The list node goes before the map entry, because the entry holds the iterator to it.
            bytes_ -= it->second.bytes->size();
            lru_.erase(it->second.lru);
            entries_.erase(it);
        }
    }
    Identity id;
    auto bytes = load(file, id);
    // Files above an eighth of the capacity (8 MiB of the default 64) are served but not kept, so
    // one file cannot push out most of the others.
    if (!bytes || bytes->size() > capacity_ / 8)
        return bytes;
    std::lock_guard lock(mutex_);
    // Another thread may have cached this path during the read; a second list node for the same
    // key would break the eviction below.
    if (entries_.count(key))
        return bytes;
    lru_.push_front(key);
    entries_.emplace(key, Entry{id, bytes, lru_.begin()});
    bytes_ += bytes->size();
    // Callers still sending an evicted file keep its bytes alive through their own shared pointer.
    while (bytes_ > capacity_ && !lru_.empty()) {
        const auto it = entries_.find(lru_.back());
        bytes_ -= it->second.bytes->size();
        entries_.erase(it);
        lru_.pop_back();
    }
    return bytes;
}

// For a file of 1000 bytes, "bytes=0-99" gives first 0 and length 100, "bytes=900-" gives 900 and
// 100, and "bytes=-200" gives 800 and 200.
ByteRange byteRange(const std::string &header, std::size_t size)
{
    ByteRange whole;
    whole.length = size;
    const std::string prefix = "bytes=";
    if (header.compare(0, prefix.size(), prefix) != 0)
        return whole;
    const std::string spec = header.substr(prefix.size());
    if (spec.find(',') != std::string::npos)
        return whole;
    const auto dash = spec.find('-');
    if (dash == std::string::npos)
        return whole;
    auto number = [](const std::string &s, std::uint64_t &out) {
        // Eighteen digits always fit in 64 bits, so the conversion cannot overflow.
        if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::strtoull(s.c_str(), nullptr, 10);
        return true;
    };
    const std::string a = spec.substr(0, dash), b = spec.substr(dash + 1);
    std::uint64_t first = 0, last = 0;
    ByteRange r;
    r.kind = ByteRange::Kind::Part;
    if (a.empty()) {  // the last b bytes
        if (!number(b, last))
            return whole;
        if (last == 0 || size == 0)
            return {ByteRange::Kind::Unsatisfiable, 0, 0};
        r.length = static_cast<std::size_t>(std::min<std::uint64_t>(last, size));
        r.first = size - r.length;
        return r;
    }
    if (!number(a, first) || (!b.empty() && !number(b, last)) || (!b.empty() && last < first))
        return whole;
    // This also catches an empty file, so size - 1 below cannot wrap around.
    if (first >= size)
        return {ByteRange::Kind::Unsatisfiable, 0, 0};
    if (b.empty() || last >= size)
        last = size - 1;
    r.first = static_cast<std::size_t>(first);
    r.length = static_cast<std::size_t>(last - first + 1);
    return r;
}

}  // namespace wordserver
