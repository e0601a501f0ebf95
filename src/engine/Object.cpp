/*
 * Gives each object a shared handle, cleared on destruction, and a rising id.
 */
#include "Object.h"

namespace engine {

static std::uint64_t g_nextInstanceId = 1;

Object::Object() : handle_(std::make_shared<detail::Handle>()), id_(g_nextInstanceId++) {
    handle_->ptr = this;
}

// Holders of the old handle now see null, as if the object were destroyed.
void Object::Reissue() {
    handle_->ptr = nullptr;
    handle_ = std::make_shared<detail::Handle>();
    handle_->ptr = this;
    id_ = g_nextInstanceId++;
}

Object::~Object() {
    handle_->ptr = nullptr;
}

}  // namespace engine
