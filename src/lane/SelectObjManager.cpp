/*
 * Registers the component that woke last and makes its own transform the parent for shots.
 */
#include "lane/SelectObjManager.h"

SelectObjManager::~SelectObjManager() {
    if (instance_.get() == this) instance_.reset();
}

SelectObjManager* SelectObjManager::Instance() {
    return instance_.get();
}

void SelectObjManager::Awake() {
    instance_ = this;
    skillDragParent = transform();
}
