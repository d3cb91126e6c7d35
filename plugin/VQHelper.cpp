/*
 * Searches page items for an equation; an empty list has none.
 */
#include "plugin/VQHelper.h"

#include "plugin/page_items.h"

bool VQHelper::list_has_equation(const UIDList& items) {
  for (const UIDRef& item : items) {
    if (classify_page_item(item) == item_equation) return true;
  }
  return false;
}
