/*
 * Judges a product by its feature's father; a null product, or one that gives no feature, is not a
 * root.
 */
#include "VekIProduct.h"

#include "VekISpecObject.h"

bool VekPrdIsItARootProduct(VekIProduct* product) {
    if (product == nullptr) return false;
    VekISpecObject_var spec(product);
    return spec && !spec->GetFather();
}
