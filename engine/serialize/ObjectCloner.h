// ObjectCloner: Instantiate's work: a copy of an object tree with every registered component and
// its serialized fields, references into the tree pointed at the copies.
#pragma once

namespace Engine {

class GameObject;
class Transform;
class CloneContext;

class ObjectCloner {
public:
    static GameObject* Clone(const GameObject& original, Transform* parent, bool worldPositionStays);

private:
    static GameObject* CloneTree(const GameObject& original, Transform* parent, CloneContext& ctx, bool root);
    static void CopyFields(const GameObject& original, CloneContext& ctx);
};

}  // namespace Engine
