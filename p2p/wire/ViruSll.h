#pragma once
// Ordered packet lists: doubly linked lists of packets sorted by a wrapping packet index, oldest
// first. Each reliable channel keeps four of them. No lock inside: the session code calls them with
// its session mutex held.
//
// Ownership: the list owns its elements and their data; sll_Put takes the element over in every
// case; an element taken out by sll_Remove_* belongs to the caller, who frees it with
// sll_element_Free.
#include <stdint.h>

#include "base/SdkExport.h"

typedef struct __the_SLL_Element {
    uint32_t index;   // packet index, 0 .. modulus - 1
    uint32_t length;  // bytes at data
    uint8_t* data;    // heap buffer of length bytes, owned by the element
    struct __the_SLL_Element* next;      // towards the newest
    struct __the_SLL_Element* previous;  // towards the oldest
} SLL_ELEMENT;

typedef struct __the_SLL {
    SLL_ELEMENT* first;  // oldest index
    SLL_ELEMENT* last;   // newest index
    uint32_t count;
    uint32_t total;      // sum of the elements' lengths
    uint32_t modulus;    // size of the index ring (0x10000 for every list of the library)
} SLL;

LV_EXTERN_C_BEGIN

// Signed distance from b to a on a ring of modulus: positive when a is newer, 0 when equal. Half the
// ring exactly counts as a - b.
LV_API int32_t SllIndexCompare(uint32_t a, uint32_t b, uint32_t modulus);
// -1, 0 or 1: the sign of SllIndexCompare(a, b, 0x10000).
LV_API int IndexCompare(uint16_t a, uint16_t b);

// A new element with a zeroed buffer of size bytes, or NULL (nothing left allocated).
LV_API SLL_ELEMENT* sll_element_Allocate(uint32_t index, uint32_t size);
// Releases the element and its data; NULL is ignored.
LV_API void sll_element_Free(SLL_ELEMENT* element);

// Empties the head and sets the modulus (does not release elements).
LV_API void sll_Init(SLL* list, uint32_t modulus);
// Releases every element and leaves the list empty.
LV_API void sll_DeInit(SLL* list);

// Inserts in index order. 1 inserted; 0 duplicate index (element released); -1 more than a third of
// the ring newer than the first or older than the last element (released). A NULL element: -1.
LV_API int sll_Put(SLL* list, SLL_ELEMENT* element);

// The element with index (it stays in the list), its position from first in *position when given;
// NULL when absent.
LV_API SLL_ELEMENT* sll_Search_ByIndex(SLL* list, uint32_t index, uint32_t* position);
// The element at position n from first, or NULL.
LV_API SLL_ELEMENT* sll_Search_ByNumber(SLL* list, uint32_t n);

// Unlink and return the element as the searches find it (links cleared, count and total lowered);
// NULL when not found.
LV_API SLL_ELEMENT* sll_Remove_ByIndex(SLL* list, uint32_t index);
LV_API SLL_ELEMENT* sll_Remove_ByNumber(SLL* list, uint32_t n);

// Prints the list to standard output: kind 1 totals, head and tail; kind 2 totals and the first 200
// elements; any other kind the totals only. For diagnostics.
LV_API void sll_Dump(SLL* list, int kind);

LV_EXTERN_C_END
