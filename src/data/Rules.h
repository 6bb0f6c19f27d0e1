#pragma once
// The business rules that are numbers in the data, each defined once: the books, the
// closing, the declaration and the vouchers all name them from here.
namespace rules {

// The seven built-in cost reasons (TblThuChi ids 1 to 7), the appendix's indicators [24]
// to [30]; the first is the labour cost, with which wages are paid.
constexpr int firstCostReason = 1;
constexpr int lastCostReason = 7;
constexpr int labourCostReason = 1;
constexpr bool isCostReason(int id) { return id >= firstCostReason && id <= lastCostReason; }

// Payment methods (TblPT_ThanhToan.ID_PTTT).
constexpr int paidInCash = 1;
constexpr int paidByBank = 2;

// A goods issue that is a sale (TblDelivery.InvoiceType).
constexpr int saleInvoice = 1;

}  // namespace rules
