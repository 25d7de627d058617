// Where a document's memory comes from.
#include "model/document.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace vk {

namespace {

std::uintptr_t PageSize() {
  static const std::uintptr_t size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  return size;
}

}  // namespace

void* Document::operator new(std::size_t size) {
  // Private anonymous pages: zero-filled by the system when first touched.
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

void Document::operator delete(void* p, std::size_t size) noexcept {
  if (p != nullptr) munmap(p, size);
}

void ZeroDocumentBytes(void* p, std::size_t n) {
  const std::uintptr_t page = PageSize();
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t end = begin + n;
  const std::uintptr_t lo = (begin + page - 1) & ~(page - 1);
  const std::uintptr_t hi = end & ~(page - 1);
  if (lo >= hi || madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED) != 0) {
    std::memset(p, 0, n);
    return;
  }
  std::memset(p, 0, lo - begin);
  std::memset(reinterpret_cast<void*>(hi), 0, end - hi);
}

}  // namespace vk
