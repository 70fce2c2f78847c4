#pragma once
// The children of a composite control's accessible interface (the tab strip's tabs, the colour
// grid's cells), each made on first use and kept for the interface's life, so the bus keeps
// one path for each child; they go with the interface.
//
//   TKeptChildren tabs;
//   tabs.At(2, [&] { return new TTabAccessible(strip, 2); })   -> the third tab's interface
//   tabs.At(2, ...)                                             -> the same one again
//   tabs.IndexOf(thatInterface) == 2;   tabs.IndexOf(another) == -1
//   ChildAtPoint(strip, x, y)           -> the child whose rectangle holds the point, or none

#include <QAccessible>
#include <QAccessibleInterface>
#include <cstddef>
#include <vector>

namespace tarvola {

class TKeptChildren {
 public:
  TKeptChildren() = default;
  TKeptChildren(const TKeptChildren&) = delete;
  TKeptChildren& operator=(const TKeptChildren&) = delete;
  ~TKeptChildren() {
    for (QAccessible::Id id : ids_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  // The index-th child (index ≥ 0), made by make() the first time it is asked for.
  template <typename Make>
  QAccessibleInterface* At(int index, Make make) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= ids_.size()) ids_.resize(at + 1, 0);
    if (!ids_[at]) ids_[at] = QAccessible::registerAccessibleInterface(make());
    return QAccessible::accessibleInterface(ids_[at]);
  }

  int IndexOf(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < ids_.size(); ++i)
      if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<QAccessible::Id> ids_;
};

inline QAccessibleInterface* ChildAtPoint(const QAccessibleInterface& parent, int x, int y) {
  for (int i = 0; i < parent.childCount(); ++i)
    if (QAccessibleInterface* child = parent.child(i); child && child->rect().contains(x, y))
      return child;
  return nullptr;
}

}  // namespace tarvola
