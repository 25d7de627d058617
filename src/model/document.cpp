// Where a document's memory comes from.
#include "model/document.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
  // A block this large comes straight from the system's zero-filled pages,
  // both from the C library and from the sanitizers' allocator, which also
  // keep guarding its ends and telling a document that was never freed:
  // calloc then writes none of it.
  void* p = std::calloc(1, size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void Document::operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

void ShowPlan(Document& d, int plan) {
  if (plan < 0 || plan >= PlanCount) return;
  d.view.PlanMode = plan;
  const int top = std::clamp(d.model.TopStorey[plan], 0, StoreyCount - 1);
  if (top < d.view.EditStorey) d.view.EditStorey = top;
}

}  // namespace vk
