#pragma once
// The process-wide catalogue root.

#include "base/processhook.h"

class Tgpl6Dataobject;

// The root; raises EnxException when the process objects do not exist.
Tgpl6Dataobject &Gpl6Data();
// The root, or null where the process objects do not exist (tools and tests without a catalogue).
Tgpl6Dataobject *Gpl6DataVorhanden();
// Creates the empty root with the process objects and releases it first at shutdown.
TProcessHook Gpl6DataHook();
