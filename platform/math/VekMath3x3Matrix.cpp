#include "VekMath3x3Matrix.h"

#include <cmath>

#include "VekMathTolerances.h"

VekMath3x3Matrix::VekMath3x3Matrix(const VekMathVector& column1, const VekMathVector& column2,
                                   const VekMathVector& column3)
    : c_{column1.GetX(), column2.GetX(), column3.GetX(), column1.GetY(), column2.GetY(),
         column3.GetY(), column1.GetZ(), column2.GetZ(), column3.GetZ()} {}

HRESULT VekMath3x3Matrix::GetCoefficients(double* coefficients, int count) const {
    if (coefficients == nullptr || count != CoefficientCount) {
        return E_INVALIDARG;
    }
    for (int i = 0; i < CoefficientCount; ++i) {
        coefficients[i] = c_[static_cast<std::size_t>(i)];
    }
    return S_OK;
}

HRESULT VekMath3x3Matrix::SetCoefficients(const double* coefficients, int count) {
    if (coefficients == nullptr || count != CoefficientCount) {
        return E_INVALIDARG;
    }
    for (int i = 0; i < CoefficientCount; ++i) {
        c_[static_cast<std::size_t>(i)] = coefficients[i];
    }
    return S_OK;
}

double VekMath3x3Matrix::Determinant() const {
    return c_[0] * (c_[4] * c_[8] - c_[5] * c_[7]) - c_[1] * (c_[3] * c_[8] - c_[5] * c_[6]) +
           c_[2] * (c_[3] * c_[7] - c_[4] * c_[6]);
}

HRESULT VekMath3x3Matrix::ComputeInverse(VekMath3x3Matrix& inverse) const {
    const double det = Determinant();
    double rowLengths = 1.0;
    for (int row = 0; row < 3; ++row) {
        rowLengths *= std::sqrt(At(row, 0) * At(row, 0) + At(row, 1) * At(row, 1) + At(row, 2) * At(row, 2));
    }
    // |det| never exceeds the product of the row lengths; their ratio is the matrix's distance from singular.
    if (!std::isfinite(det) || !std::isfinite(rowLengths) || !(std::fabs(det) > VekMathNumericZero() * rowLengths)) {
        return E_FAIL;
    }
    // Adjugate over determinant.
    const std::array<double, CoefficientCount> adjugate = {
        c_[4] * c_[8] - c_[5] * c_[7], c_[2] * c_[7] - c_[1] * c_[8], c_[1] * c_[5] - c_[2] * c_[4],
        c_[5] * c_[6] - c_[3] * c_[8], c_[0] * c_[8] - c_[2] * c_[6], c_[2] * c_[3] - c_[0] * c_[5],
        c_[3] * c_[7] - c_[4] * c_[6], c_[1] * c_[6] - c_[0] * c_[7], c_[0] * c_[4] - c_[1] * c_[3],
    };
    for (std::size_t i = 0; i < adjugate.size(); ++i) {
        inverse.c_[i] = adjugate[i] / det;
    }
    return S_OK;
}

bool VekMath3x3Matrix::IsIdentity() const {
    const double zero = VekMathNumericZero();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double expected = row == column ? 1.0 : 0.0;
            // Written so that a NaN coefficient is not the identity.
            if (!(std::fabs(At(row, column) - expected) <= zero)) {
                return false;
            }
        }
    }
    return true;
}

VekMath3x3Matrix VekMath3x3Matrix::operator*(const VekMath3x3Matrix& other) const {
    std::array<double, CoefficientCount> product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                sum += At(row, k) * other.At(k, column);
            }
            product[static_cast<std::size_t>(row * 3 + column)] = sum;
        }
    }
    return VekMath3x3Matrix(product);
}

VekMathVector VekMath3x3Matrix::operator*(const VekMathVector& vector) const {
    const double x = vector.GetX();
    const double y = vector.GetY();
    const double z = vector.GetZ();
    return {c_[0] * x + c_[1] * y + c_[2] * z, c_[3] * x + c_[4] * y + c_[5] * z, c_[6] * x + c_[7] * y + c_[8] * z};
}
