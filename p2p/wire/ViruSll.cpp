/*
 * Keeps packets sorted by an index that wraps, so the newest end may hold smaller numbers than the
 * oldest. SllIndexCompare turns two indexes into a signed distance; sll_Put and sll_Search_ByIndex
 * measure an index against both ends of the list, which lets them refuse it, finish at once or
 * pick the nearer end to walk from. sll_Put holds the whole list within a third of the ring, and
 * the sorted walks rely on that. A list must go through sll_Init before its first use.
 */
#include "p2p/wire/ViruSll.h"

#include <stdio.h>
#include <stdlib.h>

// Takes the shorter way round the ring. With modulus 65536, a = 2 and b = 65534 are 65532 apart,
// more than half, so the result is 65536 - 65532 = 4: a is four packets newer. Swapped, the result
// is -4. Both indexes must already be below modulus; nothing reduces them here.
int32_t SllIndexCompare(uint32_t a, uint32_t b, uint32_t modulus)
{
    uint32_t half = modulus / 2;
    if (a > b) {
        uint32_t d = a - b;
        return d <= half ? int32_t(d) : -int32_t(modulus - d);
    }
    uint32_t d = b - a;
    return d <= half ? -int32_t(d) : int32_t(modulus - d);
}

int IndexCompare(uint16_t a, uint16_t b)
{
    int32_t d = SllIndexCompare(a, b, 0x10000);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

SLL_ELEMENT* sll_element_Allocate(uint32_t index, uint32_t size)
{
    SLL_ELEMENT* e = static_cast<SLL_ELEMENT*>(calloc(1, sizeof(SLL_ELEMENT)));
    if (!e)
        return nullptr;
    // calloc(0) may answer NULL; one byte keeps "no buffer" meaning "no memory".
    e->data = static_cast<uint8_t*>(calloc(1, size ? size : 1));
    if (!e->data) {
        free(e);
        return nullptr;
    }
    e->index = index;
    e->length = size;
    return e;
}

void sll_element_Free(SLL_ELEMENT* element)
{
    if (!element)
        return;
    free(element->data);
    free(element);
}

void sll_Init(SLL* list, uint32_t modulus)
{
    list->first = nullptr;
    list->last = nullptr;
    list->count = 0;
    list->total = 0;
    list->modulus = modulus;
}

// Leaves modulus as it is, so the list can be filled again without another sll_Init.
void sll_DeInit(SLL* list)
{
    SLL_ELEMENT* e = list->first;
    while (e) {
        // The link has to be read before the element holding it is freed.
        SLL_ELEMENT* next = e->next;
        sll_element_Free(e);
        e = next;
    }
    list->first = nullptr;
    list->last = nullptr;
    list->count = 0;
    list->total = 0;
}

namespace {

// Puts e directly behind p, which must already be in the list. Neither link helper touches count
// or total; sll_Put raises them once at its end, whereas unlink lowers them itself.
void linkAfter(SLL* list, SLL_ELEMENT* p, SLL_ELEMENT* e)
{
    e->previous = p;
    e->next = p->next;
    if (p->next)
        p->next->previous = e;
    else
        list->last = e;
    p->next = e;
}

void linkBefore(SLL* list, SLL_ELEMENT* q, SLL_ELEMENT* e)
{
    e->next = q;
    e->previous = q->previous;
    if (q->previous)
        q->previous->next = e;
    else
        list->first = e;
    q->previous = e;
}

void unlink(SLL* list, SLL_ELEMENT* e)
{
    if (e->previous)
        e->previous->next = e->next;
    else
        list->first = e->next;
    if (e->next)
        e->next->previous = e->previous;
    else
        list->last = e->previous;
    // Cleared only now, because the neighbours were joined through these links.
    e->next = nullptr;
    e->previous = nullptr;
    list->count -= 1;
    list->total -= e->length;
}

} // namespace

int sll_Put(SLL* list, SLL_ELEMENT* element)
{
    if (!element)
        return -1;
    // The element is consumed even without a list, so a caller must not free it after sll_Put,
    // whatever the result.
    if (!list) {
        sll_element_Free(element);
        return -1;
    }
    element->next = nullptr;
    element->previous = nullptr;
    // An empty list accepts any index; later elements are measured against this one.
    if (!list->first) {
        list->first = element;
        list->last = element;
        list->count = 1;
        list->total = element->length;
        return 1;
    }
    const uint32_t m = list->modulus;
    const int32_t third = int32_t(m / 3);
    const int32_t dFirst = SllIndexCompare(element->index, list->first->index, m);
    const int32_t dLast = SllIndexCompare(element->index, list->last->index, m);
    // For modulus 65536 a third is 21845. With first at 100, index 30000 is 29900 ahead and is
    // refused. Testing both ends bounds the span whichever side the list grows on.
    if (dFirst > third || dLast < -third) {
        sll_element_Free(element);
        return -1;
    }
    if (dLast == 0 || dFirst == 0) {
        sll_element_Free(element);
        return 0;
    }
    // In a list of one element both distances are equal, so the duplicate test and these two
    // branches settle it. The walks below therefore have at least two elements, and their starting
    // neighbour exists.
    if (dFirst < 0) {
        linkBefore(list, list->first, element);
    } else if (dLast > 0) {
        linkAfter(list, list->last, element);
    } else if (dFirst + dLast > 0) {
        // Nearer the newest end: walk back from last.
        SLL_ELEMENT* p = list->last->previous;
        for (;; p = p->previous) {
            // first lies before the element (dFirst > 0), so the walk ends at first at the latest.
            int32_t d = SllIndexCompare(element->index, p->index, m);
            if (d == 0) {
                sll_element_Free(element);
                return 0;
            }
            if (d > 0) {
                linkAfter(list, p, element);
                break;
            }
        }
    } else {
        // last lies after the element (dLast < 0), so this walk ends at last at the latest. With
        // first 10, last 100 and index 30 the sum is 20 - 70 = -50, which selects this side.
        SLL_ELEMENT* q = list->first->next;
        for (;; q = q->next) {
            int32_t d = SllIndexCompare(element->index, q->index, m);
            if (d == 0) {
                sll_element_Free(element);
                return 0;
            }
            if (d < 0) {
                linkBefore(list, q, element);
                break;
            }
        }
    }
    list->count += 1;
    list->total += element->length;
    return 1;
}

// On a miss *position is not written, so callers must look at the returned pointer first.
SLL_ELEMENT* sll_Search_ByIndex(SLL* list, uint32_t index, uint32_t* position)
{
    if (!list || !list->first)
        return nullptr;
    const uint32_t m = list->modulus;
    const int32_t dFirst = SllIndexCompare(index, list->first->index, m);
    const int32_t dLast = SllIndexCompare(index, list->last->index, m);
    if (dFirst < 0 || dLast > 0)
        return nullptr;
    if (dLast == 0) {
        if (position)
            *position = list->count - 1;
        return list->last;
    }
    if (dFirst == 0) {
        if (position)
            *position = 0;
        return list->first;
    }
    if (dFirst + dLast > 0) {
        uint32_t pos = list->count - 1;
        for (SLL_ELEMENT* p = list->last; p; p = p->previous, --pos) {
            int32_t d = SllIndexCompare(index, p->index, m);
            if (d == 0) {
                if (position)
                    *position = pos;
                return p;
            }
            // The list is sorted but may have gaps: once the walk has passed the place where index
            // would stand, it cannot follow.
            if (d > 0)
                return nullptr;
        }
        return nullptr;
    }
    uint32_t pos = 0;
    for (SLL_ELEMENT* q = list->first; q; q = q->next, ++pos) {
        int32_t d = SllIndexCompare(index, q->index, m);
        if (d == 0) {
            if (position)
                *position = pos;
            return q;
        }
        if (d < 0)
            return nullptr;
    }
    return nullptr;
}

// Counts links from first, so the cost grows with n.
SLL_ELEMENT* sll_Search_ByNumber(SLL* list, uint32_t n)
{
    if (!list || n >= list->count)
        return nullptr;
    SLL_ELEMENT* e = list->first;
    for (uint32_t i = 0; i < n && e; ++i)
        e = e->next;
    return e;
}

SLL_ELEMENT* sll_Remove_ByIndex(SLL* list, uint32_t index)
{
    SLL_ELEMENT* e = sll_Search_ByIndex(list, index, nullptr);
    if (e)
        unlink(list, e);
    return e;
}

SLL_ELEMENT* sll_Remove_ByNumber(SLL* list, uint32_t n)
{
    SLL_ELEMENT* e = sll_Search_ByNumber(list, n);
    if (e)
        unlink(list, e);
    return e;
}

void sll_Dump(SLL* list, int kind)
{
    if (!list)
        return;
    printf("Total num = %d, Total Size=%d, Max_I=%d\n", int(list->count), int(list->total), int(list->modulus));
    if (kind == 1 && list->first) {
        // Buffer addresses are cut to their low 32 bits for printing.
        printf("Head: Idx=%06d, DataBuf=0x%08X, Size=%d\n", int(list->first->index),
            unsigned(uintptr_t(list->first->data)), int(list->first->length));
        printf("Tail: Idx=%06d, DataBuf=0x%08X, Size=%d\n", int(list->last->index),
            unsigned(uintptr_t(list->last->data)), int(list->last->length));
    } else if (kind == 2) {
        int pos = 0;
        for (SLL_ELEMENT* e = list->first; e && pos < 200; e = e->next, ++pos)
            printf("%d: Idx=%06d, DataBuf=0x%08X, Size=%d\n", pos, int(e->index), unsigned(uintptr_t(e->data)),
                int(e->length));
    }
    fflush(stdout);
}
