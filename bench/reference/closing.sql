-- The aggregates a quarter's closing computes, as plain SQL for the sqlite3 shell.
-- bench/run replaces {Q} {N} {D1} {D2} before running it.
.output /dev/null
-- Stock movements per warehouse and product: opening, received, issued.
select k.ID_Kho, k.ProductID, total(k.dq), total(k.dv), total(k.nq), total(k.nv), total(k.xq)
from (
  select ID_Kho, ProductID, SoluongBD as dq, GiatriBD as dv, 0 as nq, 0 as nv, 0 as xq
    from TblTonHangBD where Quy = {Q} and Nam = {N} and ProductID is not null
  union all
  select h.ID_Kho, it.ProductID, 0, 0, it.Qty_NhapKHo, it.SubTotal, 0
    from TblPurchaseItem it join TblPurchase h on h.PurchaseID = it.PurchaseID
    where h.PurchaseDate between '{D1}' and '{D2}'
  union all
  select i.ID_Kho, d.ProductID, 0, 0, 0, 0, d.Qty_Kho
    from TblDeliveryItem d join TblDelivery i on i.DeliveryID = d.DeliveryID
    where i.InvoiceDate between '{D1}' and '{D2}'
) k group by k.ID_Kho, k.ProductID;
-- Cash and bank movements.
select ID_PTTT, SoTK, TenNH, total(Tien_TT) from TblThu where NgayCT between '{D1}' and '{D2}' group by ID_PTTT, SoTK, TenNH;
select ID_PTTT, SoTK, TenNH, total(Tien_TT) from TblChi where NgayCT between '{D1}' and '{D2}' group by ID_PTTT, SoTK, TenNH;
-- Customer and supplier movements.
select CustomerID, total(SubTotal) from TblDelivery where InvoiceDate between '{D1}' and '{D2}' group by CustomerID;
select CustomerID, total(Tien_TT) from TblThu where NgayCT between '{D1}' and '{D2}' group by CustomerID;
select SupplierID, total(TongGtNhapKho) from TblPurchase where PurchaseDate between '{D1}' and '{D2}' group by SupplierID;
select SupplierID, total(Tien_TT) from TblChi where NgayCT between '{D1}' and '{D2}' group by SupplierID;
