#include "object_host.h"

ObjectHost::ObjectHost() {
    m_host.bind(shim_type_name, {
                                    {"ToStringOfObj", m_to_string_of_obj.slot()},
                                    {"ToStringOfStc", m_to_string_of_stc.slot()},
                                    {"GetHashOfObj", m_get_hash_of_obj.slot()},
                                    {"GetHashOfStc", m_get_hash_of_stc.slot()},
                                    {"IsEqualsOfObj", m_is_equals_of_obj.slot()},
                                    {"IsEqualsOfStc", m_is_equals_of_stc.slot()},
                                    {"Dispose", m_dispose.slot()},
                                });
}

bool ObjectHost::is_slot_bound(int index) const {
    const HostDelegateSlot* const slots[slot_count] = {
        &m_to_string_of_obj, &m_to_string_of_stc, &m_get_hash_of_obj, &m_get_hash_of_stc,
        &m_is_equals_of_obj, &m_is_equals_of_stc, &m_dispose,
    };
    return is_bound_at(slots, index);
}
