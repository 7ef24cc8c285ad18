// Test control of the presentation model: the live-object count.
#include "velmora_standin_gen.h"

#include "presentation/model/model.h"

extern "C" long long velmora_standin_gen_live_model_objects(void) { return velmora::standin::model::Node::live(); }
