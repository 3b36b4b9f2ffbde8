#pragma once

// Weak reference to an object of the object model. The object model defines it; Core only holds it by name
// (object bindings of delegates), so the full type is needed only where such a binding is made.
template <class T>
class TWeakObjectPtr;
