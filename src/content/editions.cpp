#include "content/editions.hpp"

#include "content/ru/edition.hpp"

namespace psychotype {

const Edition& russianEdition() {
    return ru::kEdition;
}

}  // namespace psychotype
