/*
 * Polls the list every frame and shows the notice whenever none of the list's direct children is
 * active.
 */
#include "scene/panels/list_empty_notice.h"

#include "scene/panels/panel_util.h"

namespace gigsmith {

void ListEmptyNotice::Reflect(engine::TypeBuilder<ListEmptyNotice>& type) {
  type.Field("list", &ListEmptyNotice::list).Field("notice", &ListEmptyNotice::notice);
}

bool ListEmptyNotice::HasShownEntry(const engine::GameObject& list) {
  // Deeper descendants don't count, and a list without children gives false.
  for (const auto& child : list.children())
    if (child->activeSelf()) return true;
  return false;
}

void ListEmptyNotice::Update(float) {
  if (list != nullptr) panels::SetShown(notice, !HasShownEntry(*list));
}

}  // namespace gigsmith
